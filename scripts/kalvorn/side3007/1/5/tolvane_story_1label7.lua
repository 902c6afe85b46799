local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('これで上を見ておっても、転ぶことはあるま\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手、つないで……！\u3000人が見てるのに)');","KWA();","NAM('$OWNER');","NAR('振りほどく理由を探してみたけれど、ひとつ\nも見つからなかった。');","KWA();","EEN('label8');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
