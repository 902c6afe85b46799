local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct222.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、笑ってください。いつもの、お日さ\nまみたいな顔で。');","KWA();","NAM('セスマイア');","MES('注文が多いな。……ほら、これでどうだ。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
