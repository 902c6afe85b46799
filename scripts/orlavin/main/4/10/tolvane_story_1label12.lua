local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本当においしいです。なんだか、元気が出て\nきました。');","KWA();","NAM('オルラヴィン');","MES('最近の$FIRSTNAMEさん、あまり食べていないみ\nたいだったから。');","KWA();","NAM('オルラヴィン');","MES('君が元気になってくれるなら、毎日だって作\nるよ。');","KWA();","EEN('label13');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
