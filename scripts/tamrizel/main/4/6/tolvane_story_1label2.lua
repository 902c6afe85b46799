local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('食器を流しに運んでいると、タムリゼルさん\nが小さくあくびをかみ殺すのが見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(気づかないふりをしたほうがいいのかな。\nでも……)');","KWA();","IFA('1','1','1');","IFN('ゆうべ眠れたか聞く','黙って様子を見る','くまを指摘する');","IFT('label3','label5','label6');","IFS();","EEN('NULL');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
