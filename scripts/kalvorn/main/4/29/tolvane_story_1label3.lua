local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何がだ。');","KWA();","NAM('カルヴォルン');","MES('俺は、お前が思うほど優しい男ではない。');","KWA();","NAM('カルヴォルン');","MES('ただ、偽りを口にするのが嫌いなだけだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('知ってます。だから、信じられるんです。');","KWA();","EEN('label4');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
