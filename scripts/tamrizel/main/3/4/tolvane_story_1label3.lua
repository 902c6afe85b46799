local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('馬は庭に戻しておいたよ。汗をかいていたか\nら、少し水をあげてくれると嬉しいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういうことじゃなくて……！\u3000どうして、\n夜中に馬で出かけたりしたんですか？');","KWA();","EEN('label4');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
