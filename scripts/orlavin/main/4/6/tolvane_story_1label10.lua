local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でもね、一つ心残りがあるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('心残り？\u3000何ですか。');","KWA();","NAM('オルラヴィン');","MES('撮ってもらうなら、君と一緒の写真がよかっ\nたなって。');","KWA();","EEN('label11');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
