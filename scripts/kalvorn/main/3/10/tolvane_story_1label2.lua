local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('大丈夫。ちらっと見ただけで、もう二人とも\n剣先しか見ていないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも今、確かに目が合った気がする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、怒ってるのかな……)');","KWA();","EEN('label3');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
