local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。我らはこの地のことを何一つ知ら\nぬ。頼れるのはお前だけなのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(急に、そんな真剣な顔で言われても……)');","KWA();","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
