local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('刃を前に、瞬き一つせぬとはな。$FIRSTNAME、\nお前の目に嘘はない。');","KWA();","NAM('カルヴォルン');","MES('よかろう、行け。ただし俺も共に参る。お前\nの背は俺が守ってやる。');","KWA();","EEN('label13');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
