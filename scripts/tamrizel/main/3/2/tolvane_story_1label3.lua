local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('そうそう。俺たち、素手でもそこらの奴には\n負けねえよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('相手は、この時代のお役人なんですよ。');","KWA();","NAM('タムリゼル');","MES('承知しています。ですから、刃向かわずに済\nむよう立ち回ります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だったら、せめて道案内をさせてください。\nこの辺りなら、私がいちばんわかります。');","KWA();","EEN('label4');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
