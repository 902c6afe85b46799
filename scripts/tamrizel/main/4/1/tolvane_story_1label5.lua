local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('私は図書館まで、家主殿と蓮司に同行いたし\nます。');","KWA();","NAM('カルヴォルン');","MES('うむ。日が暮れる前には戻れ。帰る手立てが\n見つかったら、すぐに知らせよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、夕方には帰りますね。');","KWA();","EEN('label6');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
