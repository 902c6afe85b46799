local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、あまり無理はしないで。');","KWA();","NAM('オルラヴィン');","MES('君が頑張っているのは知っているけど、倒れ\nてしまったら元も子もないからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。ありがとうございます。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
