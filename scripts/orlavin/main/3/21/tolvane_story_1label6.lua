local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('三人がかり、か。');","KWA();","NAM('$OWNER');","NAR('車を回しに行ったはずの男も、いつの間にか\n駆け戻っていた。');","KWA();","NAM('オルラヴィン');","MES('刀がないのは、少し心細いけど……。');","KWA();","NAM('オルラヴィン');","MES('あなたたちが相手なら、素手で十分です。');","KWA();","EEN('label7');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
