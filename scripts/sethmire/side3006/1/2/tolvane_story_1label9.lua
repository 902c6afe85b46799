local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('でも俺、この時代の店のことは、まだよくわ\nかんねえ。');","KWA();","NAM('セスマイア');","MES('だから明日、一緒に買い物に行ってくれねえ\nか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……私が一緒で、いいんですか？');","KWA();","EEN('label10');"] ]]
function story_3300600010002()
	setupResource(a)
	startScript(b)
end
story_3300600010002()
