local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いくぞ。熱かったら、ちゃんと言えよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……お願いします。');","KWA();","NAM('$OWNER');","NAR('椅子に腰かけた私の後ろで、ドライヤーがぶ\nおんと音を立てて動き出した。');","KWA();","EEN('label2');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
