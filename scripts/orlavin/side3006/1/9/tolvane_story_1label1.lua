local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、僕との一日を、楽しんでもらえて\nいるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、とても。映画もケーキも、私の好きな\nものばかりで。');","KWA();","NAM('$OWNER');","NAR('思い返せば、今日はどこへ行っても、まるで\n心を読まれているみたいだった。');","KWA();","EEN('label2');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
