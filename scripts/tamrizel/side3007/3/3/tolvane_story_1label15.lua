local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('気のせいです。');","KWA();","NAM('$OWNER');","NAR('そう言って、ふいと前を向いてしまう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(照れてる……。耳が、夕日より赤い)');","KWA();","NAM('タムリゼル');","MES('家主。寄り道をしても、よろしいですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000寄り道はしないって、さっき……。');","KWA();","EEN('label16');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
