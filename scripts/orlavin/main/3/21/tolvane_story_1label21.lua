local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_d_man4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('金髪の男');","MES('調子に乗ってんじゃねえぞ……！');","KWA();","NAM('$OWNER');","NAR('起き上がった金髪の男の手に、ナイフが鈍く\n光っていた。');","KWA();","EEN('NULL');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
