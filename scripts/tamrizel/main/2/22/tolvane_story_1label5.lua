local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('お気持ちだけいただきます。明日も、朝から\n仕事がありますので。');","KWA();","NAM('セスマイア');","MES('そっか。また来いよ、蓮司。今度は城の昔話\nでもしようぜ。');","KWA();","NAM('榊');","MES('ええ、ぜひ。カルヴォルン殿とオルラヴィン\n殿にも、よろしくお伝えください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、駅まで送っていきますね。');","KWA();","EEN('label6');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
