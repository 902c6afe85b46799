local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('検分か、任せとけ。$FIRSTNAME、あとでこの家\nの中を全部見せてくれよな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全部はだめです。私の部屋は立ち入り禁止で\nすからね。');","KWA();","NAM('セスマイア');","MES('ちぇっ、けちだなあ。');","KWA();","EEN('label10');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
