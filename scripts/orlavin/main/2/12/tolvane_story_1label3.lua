local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('春なのね。$FIRSTNAMEちゃんにも、とうとう春\nが来たんだわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います！\u3000そういうのじゃありません\nから！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
