local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('おい、家主。');","KWA();","NAM('カルヴォルン');","MES('ここが四百年の後の世だと言うなら、俺が得\n心できる証を見せてみよ。');","KWA();","NAM('タムリゼル');","MES('この方を脅すような真似は、おやめなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です。見せればいいんですよね。');","KWA();","NAM('カルヴォルン');","MES('できるのか。口先だけなら承知せんぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やってみます。少しだけ、時間をください。');","KWA();","EEN('label8');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
