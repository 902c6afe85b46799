local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('皆さん、ひとつご提案があります。');","KWA();","NAM('榊');","MES('この家を出て、私の用意する家に移りません\nか。暮らしの費えも私が持ちます。');","KWA();","EEN('label8');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
