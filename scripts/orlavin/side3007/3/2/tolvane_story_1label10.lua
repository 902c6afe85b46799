local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん！\u3000オルラヴィン！\u3000やっと\n見つけたぜ！');","KWA();","NAM('$OWNER');","NAR('人混みの向こうから、セスマイアさんが手を\nぶんぶん振りながら駆けてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、セスマイアさん！');","KWA();","EEN('label11');"] ]]
function story_3300700030002()
	setupResource(a)
	startScript(b)
end
story_3300700030002()
