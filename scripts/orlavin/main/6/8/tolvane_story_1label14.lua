local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('セスマイア殿。私も、ご一緒させていただけ\nますか。');","KWA();","NAM('セスマイア');","MES('ああ、頼む。榊にも聞いといてほしい。');","KWA();","NAM('榊');","MES('承知しました。');","KWA();","EEN('label15');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
