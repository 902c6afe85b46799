local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(おやすみ、$FIRSTNAME。今度は、同じ夢を見\nられるといいね)');","KWA();","NAM('オルラヴィン');","MES('(夢の中の朝餉は、明日、僕が本物を作って\nあげよう)');","KWA();","NAM('$OWNER');","NAR('規則正しい寝息を聞きながら、僕もいつの間\nにか深い眠りに落ちていった。');","KWA();","FOU('0','0','0');","EEN('label27');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
