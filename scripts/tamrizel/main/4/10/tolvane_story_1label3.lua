local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_01ca_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('だからこそ、君に受け取ってほしいんだ。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、私の手に封筒をそっと\n握らせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなふうに言われたら……。');","KWA();","EEN('label4');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
