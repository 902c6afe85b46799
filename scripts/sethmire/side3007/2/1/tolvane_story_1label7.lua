local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s107_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('土手の下の細い道には、色とりどりののれん\nを掲げた屋台が、ずらりと軒を連ねていた。');","KWA();","NAM('セスマイア');","MES('うおお……！\u3000なんだここ、まるで城下の市\nじゃねえか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、昔の城下にも、こんな市が立ったんで\nすね。');","KWA();","EEN('label8');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
