local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('締め切りひとつ守れない人に、頁を任せては\nおけないわね。');","KWA();","NAM('ゼンブロート');","MES('あのコラム、今月からほかの人に回しましょ\nうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……返す言葉もない)');","KWA();","NAM('$OWNER');","NAR('周りの同僚たちも、気まずそうに目を伏せて\nいる。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
