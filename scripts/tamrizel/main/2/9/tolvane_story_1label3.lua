local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('二人とも、あまり近づくと危ないですよ。火\nを侮ってはなりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、すっかり先生みたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(コンロなんて、ゆうべ一度見ただけなのに)');","KWA();","EEN('label4');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
