local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('見てごらん、$FIRSTNAME。あの帽子、君に似合\nいそうだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('素敵ですね。でも、私には少しかわいすぎる\nかも。');","KWA();","NAM('オルラヴィン');","MES('そんなことないよ。君は、何を着てもかわい\nいから。');","KWA();","EEN('label3');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
