local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f8_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('コルダヴィル');","MES('$FIRSTNAMEちゃん、助けて……この人、いきな\nり怒鳴ってくるのよ！');","KWA();","NAM('カルヴォルン');","MES('家主、下がっていろ。この女、先ほどから門\nの前をうろついていたのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ど、どうしよう。このままじゃ大変なこと\nに……)');","KWA();","EEN('NULL');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
