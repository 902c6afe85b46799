local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('はは、カルヴォルンに取られる前に食っちま\nえよ、オルラヴィン。');","KWA();","NAM('オルラヴィン');","MES('大丈夫。僕の分は、もう食べ終えたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人たち、本当にあの夢に出てきた人た\nちなのかな……)');","KWA();","EEN('label11');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
