local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ひと月前、菓子を受け取ったのは俺だ。なら\nば、礼も俺が返すのが筋であろう。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。明日一日、俺がお前に尽くしてや\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(尽くすって……何を？)');","KWA();","EEN('label16');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
