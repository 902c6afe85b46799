local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('家主さんを巻き込まないで済む場所があるな\nら、そのほうがいいと思うんだけど。');","KWA();","EEN('label14');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
