local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_d_top_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('タムリゼル');","MES('筋、ですか。');","KWA();","NAM('社長');","MES('そう、筋だよ。会社には、順番というものが\nある。');","KWA();","NAM('タムリゼル');","MES('順番を守ることが、人を見ぬ言い訳になるの\nなら。');","KWA();","NAM('タムリゼル');","MES('その筋とやらは、いずれ家を傾けましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、社長相手に……！)');","KWA();","EEN('label13');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
