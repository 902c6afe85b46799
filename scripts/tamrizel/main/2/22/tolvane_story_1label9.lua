local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('戸締まりをして、先にお休みなさい。私を待\nつ必要はありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、鍵をかけたら、タムリゼルさんが入れ\nなくなっちゃいます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('起きて待ってますから。');","KWA();","EEN('label10');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
