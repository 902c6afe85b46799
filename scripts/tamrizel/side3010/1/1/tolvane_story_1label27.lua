local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":["sound/qk_04_3130_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('ですから、いくら落とされても構いません。\n必ず、私が拾います。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それじゃあ私、ずっと落とし物ばかりしちゃ\nいそうです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私、何を言ってるんだろう)');","KWA();","STO('0');","EEN('label28');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
