local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03aa_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('伝えるよ。セスマイアの分も、タムリゼルの\n分も。');","KWA();","NAM('オルラヴィン');","MES('心配しなくていいよ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEさんのことは、誰よりも僕がわかっ\nてる。');","KWA();","NAM('オルラヴィン');","MES('別れの言葉は、僕の口から$FIRSTNAMEさんに言\nわせて。');","KWA();","EEN('label6');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
