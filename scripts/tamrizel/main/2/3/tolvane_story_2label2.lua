local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('目は覚めたようですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('覚めましたけど！\u3000心臓が止まるかと……！');","KWA();","NAM('タムリゼル');","MES('結構。止まっていないのなら十分です。');","KWA();","NAM('タムリゼル');","MES('五分待てと言われて、私は待ちました。約束\nを違えたのはあなたです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、そうですけど……');","KWA();","EEN('label3');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
