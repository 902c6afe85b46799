local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('馬を庭の木につなぐと、カルヴォルンさんは\nようやく手綱を離した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(馬の扱い、すごく慣れてるなあ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私を探してくれたのはわかりました。でも、\n昼間は川べりで何か用があったんですか？');","KWA();","NAM('カルヴォルン');","MES('ああ。城の名残を探していた。');","KWA();","EEN('label3');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
