local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('約束は五分でした。');","KWA();","NAM('タムリゼル');","MES('起きないのなら、私にも考えがあります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('考えって……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、すごく嫌な予感がする……)');","KWA();","NAM('$OWNER');","NAR('薄目を開けると、タムリゼルさんが布団の端\nに手をかけていた。');","KWA();","EEN('label8');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
