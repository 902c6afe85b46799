local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct40.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(一度閉じて、開き直してみよう。見間違い\nかもしれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(欄の名前まで、変わってる。『Hiiragi\\'s \nVoice』……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな英語、私は書いてない。書くはずが\nない)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
