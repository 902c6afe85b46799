local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('コルダヴィル');","MES('ところで$FIRSTNAMEちゃん、今朝方、お宅から\n男の人の声がしなかった？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ。き、気のせいじゃないでしょうか。テ\nレビの音とか……。');","KWA();","NAM('コルダヴィル');","MES('あら、そう。何人もいるみたいに聞こえたけ\nどねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、私一人ですから！');","KWA();","NAM('コルダヴィル');","MES('ふうん……。まあいいわ、何かあったら言っ\nてちょうだいね。');","KWA();","EEN('label6');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
