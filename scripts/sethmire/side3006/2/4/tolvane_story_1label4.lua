local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺のことも、あいつのことも、ちゃんと見て\nてくれたんだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、いつも楽しそうに馬の話をしてくれ\nるじゃないですか。');","KWA();","NAM('セスマイア');","MES('明日の朝、さっそく使ってやろう。');","KWA();","EEN('label5');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
