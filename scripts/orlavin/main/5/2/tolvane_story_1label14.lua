local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f5_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう。ほんのひととき、ね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。あと五分です。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
