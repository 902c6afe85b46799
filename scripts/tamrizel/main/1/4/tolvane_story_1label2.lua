local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('結構。では早速ですが、このことを皆にも伝\nえねばなりません。');","KWA();","NAM('タムリゼル');","MES('カルヴォルンが信じるとは思えませんが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、ゆうべも全然信じてくれ\nませんでしたよね。');","KWA();","EEN('label3');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
