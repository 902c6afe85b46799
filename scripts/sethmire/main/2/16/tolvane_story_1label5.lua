local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":["sound/qk_02_02_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('この世のことは、まだ何ひとつわからない。\n刀も、ここじゃ役に立たない。');","KWA();","NAM('セスマイア');","MES('それでも、君一人守るくらいのことはできる\nつもりだ。');","KWA();","STO('0');","EEN('label6');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
