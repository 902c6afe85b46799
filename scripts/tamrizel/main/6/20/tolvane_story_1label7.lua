local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('そうです。城が落ちたあの夜、我ら四人は消\nえた。');","KWA();","NAM('タムリゼル');","MES('ですが帰る手立てが見つかり、我らは帰ると\n決めた。');","KWA();","NAM('タムリゼル');","MES('その時から、歴史は、我らが戻った後の形へ\nと動き始めたのです。');","KWA();","NAM('セスマイア');","MES('じゃあ、俺たちが帰ると決めたせいで、町が\nこうなったってのか。');","KWA();","EEN('label8');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
