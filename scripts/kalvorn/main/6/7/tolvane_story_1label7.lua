local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('榊を思い出してください。あの者は、揺らぎ\nに呑まれてこの世へ来ました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんは、ある夜いきなり、って……。');","KWA();","NAM('タムリゼル');","MES('揺らぎは、望む者だけを運ぶわけではないの\nです。');","KWA();","NAM('タムリゼル');","MES('家主殿がどちらへ流されるか、私の算術でも\n読めません。');","KWA();","EEN('label8');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()
