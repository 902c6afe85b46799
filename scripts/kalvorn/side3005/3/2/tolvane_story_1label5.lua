local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('チョコは、熱すぎても冷たすぎても、艶が出\nないんですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('練習のとき、それで何度も失敗して……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから今夜は、ちゃんと測ることにしたんで\nす。');","KWA();","EEN('label6');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
