local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('変なところなんてないよ。$FIRSTNAMEは、読む\n人のことをいつも大切に考えているんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなふうに言ってもらえるなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よし。最後まで、きちんと書き上げよう)');","KWA();","NAM('オルラヴィン');","MES('さあ、冷めないうちに飲んで。あまり根を詰\nめすぎないでね。');","KWA();","EEN('label11');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
