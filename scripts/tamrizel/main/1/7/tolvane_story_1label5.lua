local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この世のことがわかるのは、この家ではあな\nた一人ですから。');","KWA();","NAM('タムリゼル');","MES('帰る手立てには、あなたの知恵が要ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('軍議って……私、これから会社に行かなきゃ\nいけないんですけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、どこへでもついてこいなんて言われ\nても困ります。');","KWA();","EEN('label6');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
