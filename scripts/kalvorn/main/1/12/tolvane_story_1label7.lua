local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……お前は、本当に俺を恐れぬな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怖いですよ。今だって、心臓がおかしいくら\nいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……怖いのは、刀のせいだけじゃないけど)');","KWA();","EEN('label8');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
