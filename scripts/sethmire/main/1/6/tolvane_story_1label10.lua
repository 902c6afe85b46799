local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('もう行ったみたいだな。……なあ、$FIRSTNAME\nちゃん');","KWA();","NAM('セスマイア');","MES('ずっと気になってたんだけど、ここは何とい\nう国なんだ？');","KWA();","NAM('セスマイア');","MES('どこの国の名を出しても、君は首をかしげる\nだろ。ゆうべからずっとさ');","KWA();","NAM('セスマイア');","MES('ここがどこの領地で、誰が治めているのか、\n教えてくれないか');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ここは日本です。でも、セスマイアさん\nたちがいた時代より何百年も先なんです');","KWA();","EEN('label11');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
